// The main window as the other windows reach it: what Fensterdienste promises them.
#include <QApplication>
#include <QPageLayout>
#include <QPrinter>

#include "hilfe/fenster/Hilfefenster.h"
#include "main/fenster/Jahresflaeche.h"
#include "main/fenster/Main.h"
#include "main/fenster/XmlAusgabe.h"
#include "termine/fenster/Drucksteuerung.h"
#include "termine/fenster/Tagestermine.h"

namespace kalvora {

QWidget* TForm1::Dialogeltern() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : static_cast<QWidget*>(this);
}

Datum TForm1::TagesdialogOeffnen(const Datum& tag) {
    TagesdialogOeffnen(tag.tag, tag.monat, tag.jahr);
    return tagesdialog_->Modell().Tag();
}

void TForm1::HilfeZeigen(int thema) { THilfe::Zeigen(thema); }

int TForm1::AngezeigtesJahr() const { return ansicht_->Jahr(); }

bool TForm1::AnsichtOffenSetzen(bool offen) {
    const bool vorher = ansicht_->ansichtOffen;
    ansicht_->ansichtOffen = offen;
    return vorher;
}

void TForm1::JahresansichtAktualisieren() { flaeche_->update(); }

void TForm1::TerminlisteDrucken(const Datum& von, const Datum& bis) {
    drucken_->TerminlisteDrucken(von, bis);
}

void TForm1::AuftragDrucken(const Druckauftrag& auftrag) { drucken_->AuftragDrucken(auftrag); }

void TForm1::DruckausrichtungSetzen(bool querformat) {
    drucken_->Drucker().setPageOrientation(querformat ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait);
}

void TForm1::XmlAusgeben(Xmlherkunft herkunft, const Datum& von, const Datum& bis, bool browser,
                         QWidget* eltern) {
    if (browser)
        xml_->ImBrowser(herkunft, von, bis, eltern);
    else
        xml_->InDatei(herkunft, von, bis, eltern);
}

}  // namespace kalvora
