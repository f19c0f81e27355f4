// nearvoyager: the star-neighbourhood explorer, run on the emulated PC.
#include "explorer/startup.h"
#include "platform/pc/pc.h"

int main(int argc, char** argv) { return pc_run(argc, argv, explorer_main); }
