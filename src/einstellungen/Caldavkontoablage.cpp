#include "einstellungen/Caldavkontoablage.h"

namespace kalvora {

namespace {
using K = Caldavkonto;
}  // namespace

std::string Caldavkonto::Geheimnisname() const {
    return "caldav:" + benutzer + "@" + server;
}

const Werttabelle<Caldavkonto>& CaldavkontoWerte() {
    using namespace tabelle;
    static const Werttabelle<K> t = {
        Text("Server", &K::server, ""),
        Text("Benutzer", &K::benutzer, ""),
        Text("Kalender", &K::kalenderUrl, ""),
        Text("Kalendername", &K::kalenderName, ""),
        Wahrheitswert("Tagesfarben", &K::tagesfarben, false),
        Wahrheitswert("Tagesinfo", &K::tagesinfo, false),
        Wahrheitswert("Geburtstage", &K::geburtstage, false),
        Ganzzahl("Minuten", &K::minuten, 0).Bereich(0, GroessteSyncminuten),
        Wahrheitswert("NachSpeichern", &K::nachSpeichern, false),
    };
    return t;
}

void CaldavkontoLaden(const Registry& registry, Caldavkonto& ziel) {
    ziel = Caldavkonto{};
    NurLesendeRegistry nurLesen(registry);
    TabelleLaden(nurLesen, CaldavSchluessel, CaldavkontoWerte(), ziel);
}

void CaldavkontoSpeichern(Registry& registry, const Caldavkonto& konto) {
    TabelleSpeichern(registry, CaldavSchluessel, CaldavkontoWerte(), konto);
}

}  // namespace kalvora
