// halvorin: the planetarium, run on the emulated PC.
#include "planetarium/program/program.h"

#include "platform/pc/pc.h"

int main(int argc, char** argv) { return pc_run(argc, argv, halvorin_main); }
