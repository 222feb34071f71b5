// The home directory on POSIX: HOME points at the temporary one and XDG_CONFIG_HOME is unset,
// so ~/.config serves; both come back afterwards.
#include "tests/support/temporary_home.h"

#include <stdlib.h>

#include <optional>
#include <string>

// Holds the environment from before the change and puts it back when destroyed.
class TemporaryHome::Previous {
public:
    Previous() : home_(Saved("HOME")), configHome_(Saved("XDG_CONFIG_HOME")) {}
    ~Previous() {
        Restore("HOME", home_);
        Restore("XDG_CONFIG_HOME", configHome_);
    }

private:
    // The value is copied because a later setenv may invalidate getenv's pointer. An unset
    // variable becomes nullopt, distinct from one set to an empty string.
    static std::optional<std::string> Saved(const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> home_;
    std::optional<std::string> configHome_;
};

// previous_ is initialised before the body runs, so it reads the variables while they still have
// their old values.
TemporaryHome::TemporaryHome() : previous_(std::make_unique<Previous>()) {
    setenv("HOME", root().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

// Defined here, where Previous is a complete type, as its unique_ptr needs for deletion.
TemporaryHome::~TemporaryHome() = default;

std::filesystem::path TemporaryHome::SettingsFile() const {
    return root() / ".config" / "zarvik" / "settings";
}
