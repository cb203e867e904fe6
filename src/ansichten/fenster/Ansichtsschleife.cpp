#include "ansichten/fenster/Ansichtsschleife.h"

#include <memory>

#include "ansichten/fenster/Monatsansicht.h"
#include "ansichten/fenster/Wochenansicht.h"
#include "gemeinsam/fenster/Fensterdienste.h"
#include "kern/Anwendungskern.h"

namespace kalvora {
namespace {

const char* Formname(Ansicht a) {
    switch (a) {
        case Ansicht::Woche: return "form7";
        case Ansicht::ZweiWochen: return "form19";
        case Ansicht::Monat: return "form8";
        case Ansicht::MonatMitWochen: return "form9";
        case Ansicht::Keine: break;
    }
    return "";
}

std::unique_ptr<TKalenderansicht> Anlegen(Anwendungskern& kern, Fensterdienste& dienste,
                                          Ansicht a) {
    switch (a) {
        case Ansicht::Woche: return std::make_unique<TForm7>(kern, dienste);
        case Ansicht::ZweiWochen: return std::make_unique<TForm19>(kern, dienste);
        case Ansicht::Monat: return std::make_unique<TForm8>(kern, dienste);
        case Ansicht::MonatMitWochen: return std::make_unique<TForm9>(kern, dienste);
        case Ansicht::Keine: break;
    }
    return nullptr;
}

}  // namespace

Wechselanfragen AnsichtZeigen(Anwendungskern& kern, Fensterdienste& dienste, Ansicht ansicht) {
    std::unique_ptr<TKalenderansicht> fenster = Anlegen(kern, dienste, ansicht);
    if (!fenster) return {};
    return fenster->Oeffnen();
}

void AnsichtenZeigen(Anwendungskern& kern, Fensterdienste& dienste, Ansicht erste) {
    const Wechselanfragen anfragen = AnsichtZeigen(kern, dienste, erste);
    const Einstellungen& e = kern.Optionen();
    AnsichtWechseln(Formname(erste), anfragen, e.Wochenansicht, e.Monatsansicht,
                    [&](Ansicht a) { return AnsichtZeigen(kern, dienste, a); });
    dienste.JahresansichtAktualisieren();
}

}  // namespace kalvora
