// The display check and the session bus setting of the start routine.
#include "app/start_environment.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <sys/stat.h>

namespace wimpel {

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// A setting's value as one line can show it.
std::string printable(const char *value)
{
    std::string text(value);
    for (char &character : text)
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7f)
            character = '?';
    return text;
}

// libdbus's own fallback when no address is set: the bus socket in the runtime folder.
bool runtimeBusSocketExists()
{
    const char *runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeFolder || !*runtimeFolder)
        return false;
    struct stat status = {};
    return ::stat((std::string(runtimeFolder) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

const char noDisplayMessage[] = "No display available: start the program in a desktop session, "
                                "or name a display with DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).\n";

bool displayNamed()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

std::string unusableDisplayMessage()
{
    std::string settings;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!isSet(name))
            continue;
        settings += settings.empty() ? "" : ", ";
        settings += std::string(name) + "=" + printable(std::getenv(name));
    }
    return "No usable display (" + settings
        + "): start the program in a desktop session, or name a running display with DISPLAY (X11) or "
          "WAYLAND_DISPLAY (Wayland)"
        + (isSet("QT_QPA_PLATFORM") ? " and unset QT_QPA_PLATFORM" : "") + ".\n";
}

void keepSessionBusUnstarted()
{
    // libdbus treats an empty address like a missing one and would start a bus for it.
    if (isSet("DBUS_SESSION_BUS_ADDRESS") || runtimeBusSocketExists())
        return;
    // No transport has this name: libdbus refuses it without trying anything.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace wimpel
