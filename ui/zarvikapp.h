// The application object: builds the main frame with the quest view as its client.
#pragma once

#include "platform/owl/application.h"
#include "res/program_resources.h"

class ZarvikApp : public TApplication {
public:
    explicit ZarvikApp(const char* name = nullptr, TModule* module = &ProgramModule())
        : TApplication(name, module) {}

protected:
    void InitMainWindow() override;
};
