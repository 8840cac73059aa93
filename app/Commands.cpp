/*
 * Keeps one exit code for the whole process, 0 until a caller assigns through the returned
 * reference.
 */
#include "app/Commands.h"

namespace tilefall {

int& CommandExitCode() {
    static int code = 0;
    return code;
}

}  // namespace tilefall
