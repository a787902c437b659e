/*
 * Passes the command line to packer::Main and returns its exit code.
 */
#include "packer/program/program.h"

int main(int argc, char** argv) {
    return packer::Main(argc, argv);
}
