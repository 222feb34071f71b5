// The program entry: runs the application; its result is the exit status.
#include "ui/zarvikapp.h"

int main() {
    ZarvikApp app;
    return app.Run();
}
