#pragma once
// The CalDAV account under "Software\Kalvora\CalDAV": the server, the user, the chosen
// calendar, what is synchronised beside the appointments, and when. The password is not
// among these values: it lives in the desktop's secret store.
#include <cstdint>
#include <string>

#include "einstellungen/Werttabelle.h"
#include "platform/Registry.h"

namespace kalvora {

constexpr const char* CaldavSchluessel = "Software\\Kalvora\\CalDAV";

// The longest interval of the automatic synchronisation: one day.
constexpr int32_t GroessteSyncminuten = 1440;

struct Caldavkonto {
    std::string server;       // the address the user typed
    std::string benutzer;     // empty: the server wants no login
    std::string kalenderUrl;  // the chosen calendar; empty: none chosen yet
    std::string kalenderName;
    bool tagesfarben = false;  // day colours as all-day events
    bool tagesinfo = false;    // info texts as all-day events
    bool geburtstage = false;  // birthdays as yearly events
    int32_t minuten = 0;       // automatic synchronisation every N minutes; 0: off
    bool nachSpeichern = false;
    bool operator==(const Caldavkonto&) const = default;

    // Enough to synchronise: a server and a chosen calendar.
    bool Eingerichtet() const { return !server.empty() && !kalenderUrl.empty(); }
    // The name the password is kept under in the secret store: user and server, so that
    // two accounts on one server or one user on two servers do not share a secret.
    std::string Geheimnisname() const;
};

const Werttabelle<Caldavkonto>& CaldavkontoWerte();

// Starts from the defaults and takes what the key holds; an interval beyond the range is
// pulled to the nearer bound. A value of another type throws KalvoraFehler. Writes nothing.
void CaldavkontoLaden(const Registry& registry, Caldavkonto& ziel);
void CaldavkontoSpeichern(Registry& registry, const Caldavkonto& konto);

}  // namespace kalvora
