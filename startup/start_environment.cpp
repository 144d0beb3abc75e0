// The display check, the session bus setting and the scale check of the start routine.
#include "startup/start_environment.h"

#include "startup/session_bus_probe.h"

#include <QByteArray>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string_view>
#include <sys/stat.h>

namespace wimpel {

namespace {

// How long the session bus has to answer before the program goes without it.
constexpr std::chrono::milliseconds busPatience(1500);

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
std::string runtimeBusSocket()
{
    const char *runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeFolder || !*runtimeFolder)
        return {};
    const std::string socket = std::string(runtimeFolder) + "/bus";
    struct stat status = {};
    return ::stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) ? socket : std::string();
}

// A path as a D-Bus address value: every byte but the few that may stand as they are
// escaped as %XX.
std::string addressValue(const std::string &path)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string value;
    for (const char character : path) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || std::string_view("-_/.\\*").find(character) != std::string_view::npos) {
            value += character;
        } else {
            value += '%';
            value += hex[byte >> 4];
            value += hex[byte & 0xf];
        }
    }
    return value;
}

// The address that libdbus connects to: the one named, else its fallback; empty for none.
std::string sessionBusAddress()
{
    // libdbus treats an empty address like a missing one and would start a bus for it.
    if (isSet("DBUS_SESSION_BUS_ADDRESS"))
        return std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string socket = runtimeBusSocket();
    return socket.empty() ? std::string() : "unix:path=" + addressValue(socket);
}

void disableSessionBus()
{
    // No transport has this name: libdbus refuses it without trying anything.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

} // namespace

const char noDisplayMessage[] = "Keine Anzeige vorhanden: das Programm in einer Desktop-Sitzung starten "
                                "oder mit DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) eine Anzeige nennen.\n";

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
    return "Keine nutzbare Anzeige (" + settings
        + "): das Programm in einer Desktop-Sitzung starten oder mit DISPLAY (X11) oder WAYLAND_DISPLAY (Wayland) "
          "eine laufende Anzeige nennen"
        + (isSet("QT_QPA_PLATFORM") ? " und QT_QPA_PLATFORM entfernen" : "") + ".\n";
}

void settleSessionBus()
{
    const std::string address = sessionBusAddress();
    if (address.empty()) {
        disableSessionBus();
        return;
    }
    if (!busIsSilent(address, busPatience))
        return;
    std::fprintf(stderr, "Der Sitzungsbus antwortet nicht binnen %.1f s: die Barrierefreiheit bleibt aus.\n",
                 std::chrono::duration<double>(busPatience).count());
    disableSessionBus();
}

void dropUnusableScale()
{
    const char *value = std::getenv("QT_SCALE_FACTOR");
    if (!value || !*value)
        return;
    // Read as Qt reads it.
    bool isNumber = false;
    const double scale = QByteArray(value).toDouble(&isNumber);
    if (isNumber && std::isfinite(scale) && scale > 0)
        return;
    std::fprintf(stderr,
                 "QT_SCALE_FACTOR=%s ist kein Maßstab (eine positive Zahl): das Fenster erscheint im Maßstab des "
                 "Bildschirms.\n",
                 printable(value).c_str());
    ::unsetenv("QT_SCALE_FACTOR");
}

} // namespace wimpel
