#include "main/fenster/Stundenplanstart.h"

#include "alarm/fenster/Alarmsteuerung.h"
#include "ansichten/fenster/Stundenplan.h"
#include "main/fenster/Main.h"

namespace kalvora {

void StundenplanZeigen(TForm1& hauptfenster, bool desktop,
                       const std::function<void(TForm24&)>& vorbereiten) {
    TAlarmsteuerung& alarm = hauptfenster.Alarm();
    if (!desktop) {
        TForm24 dialog(hauptfenster.Kern(), hauptfenster, false, &hauptfenster);
        if (vorbereiten) vorbereiten(dialog);
        dialog.HakenAnwenden();
        dialog.exec();
        if (alarm.Traydienst().Sichtbar()) alarm.Traydienst().Entfernen();
        return;
    }
    // Without a parent: the main window is hidden while it shows.
    TForm24 dialog(hauptfenster.Kern(), hauptfenster, true);
    if (vorbereiten) vorbereiten(dialog);
    dialog.HakenAnwenden();
    // The main window comes back however the dialog ends, unless the tray's "Beenden" has
    // closed it for good meanwhile; then only the icon goes.
    bool beendet = false;
    const QMetaObject::Connection geschlossen =
        QObject::connect(&hauptfenster, &TForm1::Geschlossen, &dialog, [&beendet] {
            beendet = true;
        });
    struct Zurueck {
        TAlarmsteuerung& alarm;
        const bool& beendet;
        QMetaObject::Connection verbindung;
        ~Zurueck() {
            QObject::disconnect(verbindung);
            alarm.DesktopSetzen(nullptr);
            alarm.ansichtSchliessen = {};
            if (beendet)
                alarm.Traydienst().Entfernen();
            else
                alarm.Wiederherstellen();
        }
    } zurueck{alarm, beendet, geschlossen};
    hauptfenster.hide();
    alarm.DesktopSetzen(&dialog);
    alarm.ansichtSchliessen = [&dialog] { dialog.close(); };
    alarm.InDenHintergrund(Alarmherkunft::Desktopstundenplan);
    dialog.exec();
}

}  // namespace kalvora
