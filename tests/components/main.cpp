/*
 * Runs the packer with the test components registered beforehand, so that it knows them.
 */
#include "components/components.h"
#include "packer/program/program.h"

int main(int argc, char** argv) {
    RegisterTestComponents();
    return packer::Main(argc, argv);
}
