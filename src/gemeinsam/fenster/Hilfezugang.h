#pragma once
// The help as every window calls it: the manual on a topic, the popup text of a control, and
// the mark of a window that answers F1 itself. The help window (hilfe/fenster) provides them.
class QWidget;

namespace kalvora {

// The property of a window that answers F1 itself: the help's key filter leaves F1 to it.
inline constexpr const char* kEigeneF1 = "kalvoraEigeneF1";

// Opens (or raises) the manual on a topic; without a manual its message.
void HilfeAufrufen(int thema);
// The control's What's-This text of a help number; with `rechtsklick` a right click shows it
// too.
void Kurzhilfe(QWidget* w, int nummer, bool rechtsklick = false);

}  // namespace kalvora
