// The program entry: runs the application with the program's own resources; its result is
// the exit status.
#include "res/program_resources.h"
#include "ui/zarvikapp.h"

int main() {
    ZarvikApp app(nullptr, &ProgramModule());
    return app.Run();
}
