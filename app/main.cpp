#include "app/vesprill_shell.h"

int main(int argc, char** argv) {
    vesprill::VesprillShell shell(argc, argv);
    return vesprill::runProgram(shell);
}
