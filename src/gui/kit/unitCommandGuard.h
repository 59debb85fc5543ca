#pragma once
// Every command of the user (an action, a button, a list click, a change handler that reaches the
// core) runs through this guard. The program's errors end the command, are shown in the error box
// with the engine's text, and the window goes on as it was; no exception leaves a slot through Qt's
// signal dispatch.

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Shows a caught error in the error box (the message-box seam records it in tests).
void pShowError(const std::exception& error);

// Runs the command; false when it ended with an error, which has been shown.
bool fRunCommand(const std::function<void()>& command);

namespace CommandGuardDetail {
// Calls func with as many of the leading arguments as it takes, as Qt does for slots.
template <std::size_t N, typename Func, typename Tuple> void pCallWithFirst(const Func& func, Tuple& args) {
    constexpr bool fits = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::is_invocable_v<const Func&, std::tuple_element_t<I, Tuple>...>;
    }
    (std::make_index_sequence<N>{});
    if constexpr (fits)
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            func(std::get<I>(args)...);
        }
    (std::make_index_sequence<N>{});
    else if constexpr (N > 0) pCallWithFirst<N - 1>(func, args);
    else static_assert(N > 0, "the command takes arguments the signal does not give");
}
} // namespace CommandGuardDetail

// A slot for connect() that runs func through the guard; func takes the signal's leading arguments.
template <typename Func> auto fCommand(Func func) {
    return [func = std::move(func)](auto&&... args) {
        fRunCommand([&] {
            auto arguments = std::forward_as_tuple(args...);
            CommandGuardDetail::pCallWithFirst<sizeof...(args)>(func, arguments);
        });
    };
}
