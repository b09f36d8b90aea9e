/*
 * Hands out one shared wrench picture, built on first call and kept until exit.
 */
#include "pages/Surface.h"

const NamedPicture& WrenchPicture() {
    static const NamedPicture wrench{"wrench"};
    return wrench;
}
