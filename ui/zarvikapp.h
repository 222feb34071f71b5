// The application object: builds the main frame with the quest view as its client.
#pragma once

#include "platform/owl/application.h"
#include "res/program_resources.h"

class ZarvikApp : public TApplication {
public:
    // Without a game directory found, the quest view says how to choose one.
    explicit ZarvikApp(const char* name = nullptr, TModule* module = &ProgramModule(),
                       bool gameDirectoryFound = true)
        : TApplication(name, module), GameDirectoryFound(gameDirectoryFound) {}

    // Keeps the frame's place for the next start.
    bool CanClose() override;

protected:
    void InitMainWindow() override;

private:
    bool GameDirectoryFound;
};
