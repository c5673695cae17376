/*
 * Hands the command line to RunApp and returns its status.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return ts::RunApp(argc, argv); }
