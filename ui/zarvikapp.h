// The application object: builds the main frame with the quest view as its client.
#pragma once

#include "platform/owl/application.h"

class ZarvikApp : public TApplication {
public:
    ZarvikApp() : TApplication(nullptr) {}

protected:
    void InitMainWindow() override;
};
