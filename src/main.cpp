/*
 * Entry point: passes the arguments to fRunPainter and returns its exit code.
 */
#include "unitGuiApplication.h"

int main(int argc, char* argv[]) {
    return fRunPainter(argc, argv);
}
