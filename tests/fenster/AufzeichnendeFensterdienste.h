#pragma once
// Fensterdienste for window tests: every request is written down as a line, the day dialog
// answers with a day the test sets, and the dialogs stand on a window of its own.
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "gemeinsam/fenster/Fensterdienste.h"

namespace kalvora::test {

class AufzeichnendeFensterdienste : public Fensterdienste {
public:
    // "Tagesdialog 18.6.2009", "Optionen 3", "Hilfe 115", "Terminliste 1.6.2009-30.6.2009" …
    std::vector<std::string> aufrufe;
    // The day the day dialog ends on; without one the day it was opened on.
    std::optional<Datum> tagesdialogEnde;
    int jahr = 2000;
    bool ansichtOffen = false;
    // The state of ansichtOffen whenever the day dialog was opened.
    std::vector<bool> ansichtOffenBeimTagesdialog;

    QWidget* Hauptfenster() override { return &haupt_; }
    QWidget* Dialogeltern() override { return &haupt_; }
    Datum TagesdialogOeffnen(const Datum& tag) override {
        aufrufe.push_back("Tagesdialog " + Text(tag));
        ansichtOffenBeimTagesdialog.push_back(ansichtOffen);
        return tagesdialogEnde ? *tagesdialogEnde : tag;
    }
    void OptionenZeigen(int seite) override {
        aufrufe.push_back("Optionen " + std::to_string(seite));
    }
    void HilfeZeigen(int thema) override { aufrufe.push_back("Hilfe " + std::to_string(thema)); }
    void ArbeitBeginnen() override { aufrufe.push_back("Arbeit"); }
    void FortschrittSetzen(int prozent) override {
        aufrufe.push_back("Fortschritt " + std::to_string(prozent));
    }
    void ArbeitBeenden() override { aufrufe.push_back("Arbeit Ende"); }
    QAction* Aktion(const QString&) const override { return nullptr; }
    int AngezeigtesJahr() const override { return jahr; }
    bool AnsichtOffenSetzen(bool offen) override {
        aufrufe.push_back(offen ? "Ansicht offen" : "Ansicht zu");
        const bool vorher = ansichtOffen;
        ansichtOffen = offen;
        return vorher;
    }
    void AnsichtGezeigtMelden(QWidget*) override { aufrufe.push_back("Ansicht gezeigt"); }
    void JahresansichtAktualisieren() override { aufrufe.push_back("Jahresansicht"); }
    void TerminlisteDrucken(const Datum& von, const Datum& bis) override {
        aufrufe.push_back("Terminliste " + Text(von) + "-" + Text(bis));
    }
    void AuftragDrucken(const Druckauftrag&) override { aufrufe.push_back("Druckauftrag"); }
    void DruckausrichtungSetzen(bool querformat) override {
        aufrufe.push_back(querformat ? "Querformat" : "Hochformat");
    }
    void XmlAusgeben(Xmlherkunft, const Datum& von, const Datum& bis, bool browser,
                     QWidget*) override {
        aufrufe.push_back((browser ? "Browser " : "Xml ") + Text(von) + "-" + Text(bis));
    }

    // How many requests begin with `anfang`.
    int Anzahl(const std::string& anfang) const {
        int n = 0;
        for (const std::string& a : aufrufe) n += a.rfind(anfang, 0) == 0;
        return n;
    }

private:
    static std::string Text(const Datum& d) {
        return std::to_string(d.tag) + "." + std::to_string(d.monat) + "." +
               std::to_string(d.jahr);
    }
    QWidget haupt_;
};

}  // namespace kalvora::test
