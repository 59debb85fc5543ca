#pragma once
// Counts a window's own filling of its controls, so that change handlers can tell it from the user's
// typing: while a TLoading lives, the counter is above zero. Nesting is allowed.

class TLoading {
public:
    explicit TLoading(int& counter) : mCounter(counter) { ++mCounter; }
    ~TLoading() { --mCounter; }
    TLoading(const TLoading&) = delete;
    TLoading& operator=(const TLoading&) = delete;

private:
    int& mCounter;
};
