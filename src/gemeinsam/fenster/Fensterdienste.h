#pragma once
// What a window may ask of the application beyond the document: the day dialog, the options,
// the manual, long work with its progress, the parent of its dialogs, the main menu's
// commands, printing and the XML output. The main window provides it; a window gets it by
// reference beside the application core, and tests give one that records the calls.
#include <functional>

#include "kalender/XmlExport.h"
#include "methoden/Methoden.h"
#include "platform/Drucker.h"

class QAction;
class QString;
class QWidget;

namespace kalvora {

class Fensterdienste {
public:
    virtual ~Fensterdienste() = default;

    // The window the views and the windows of the menu stand on.
    virtual QWidget* Hauptfenster() = 0;
    // The parent of a dialog: the active modal window, else the main window.
    virtual QWidget* Dialogeltern() = 0;

    // The day dialog, modally on a day; the day it showed last.
    virtual Datum TagesdialogOeffnen(const Datum& tag) = 0;
    // The options on a page (1..12); the windows learn of a take-over through the core.
    virtual void OptionenZeigen(int seite) = 0;
    // The manual on a topic.
    virtual void HilfeZeigen(int thema) = 0;

    // Long work: the progress bar (0..100) and the wait cursor.
    virtual void ArbeitBeginnen() = 0;
    virtual void FortschrittSetzen(int prozent) = 0;
    virtual void ArbeitBeenden() = 0;

    // A command of the main menu by its name (befehl::…); nullptr if unknown.
    virtual QAction* Aktion(const QString& name) const = 0;
    // The year the main window shows.
    virtual int AngezeigtesJahr() const = 0;
    // While a calendar view is open the year view's repaints leave the selected day alone;
    // the state before.
    virtual bool AnsichtOffenSetzen(bool offen) = 0;
    // A calendar view has been shown and painted.
    virtual void AnsichtGezeigtMelden(QWidget* fenster) = 0;
    // The year view paints itself anew (a view has closed).
    virtual void JahresansichtAktualisieren() = 0;

    // Printing through the one print control of the run: the appointment list preset to a
    // range, and a printout of another window (system print dialog, then the status window).
    using Druckauftrag = std::function<int(Drucker&, Druckstatus&, bool hochformat)>;
    virtual void TerminlisteDrucken(const Datum& von, const Datum& bis) = 0;
    virtual void AuftragDrucken(const Druckauftrag& auftrag) = 0;
    // The orientation the next printout starts from.
    virtual void DruckausrichtungSetzen(bool querformat) = 0;

    // The XML output of a range: into a file or shown in the browser.
    virtual void XmlAusgeben(Xmlherkunft herkunft, const Datum& von, const Datum& bis,
                             bool browser, QWidget* eltern) = 0;
};

}  // namespace kalvora
