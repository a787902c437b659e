/*
 * Gives access to one shared generator and fills strings with random bytes, one draw for each
 * byte, zero bytes included.
 */
#include "framework/util/pseudo_random.h"

#include <stdexcept>

#include "framework/singleton.h"

PseudoRandom& PseudoRandom::getInstance() {
    return Singleton<PseudoRandom>::Instance();
}

std::string PseudoRandom::generateRandom(int bytecount) {
    if (bytecount < 0) throw std::invalid_argument("a negative number of bytes");
    std::string bytes(bytecount, '\0');
    for (char& byte : bytes) byte = static_cast<char>(_random.Bits());
    return bytes;
}
