#pragma once
// The desktop's store of secrets (the keyring), for the password of a CalDAV account. A
// desktop without such a service is a state the caller handles (it asks for the password
// each time), never a fault that stops the program. Nothing read or written here may reach
// the settings file or any message.
#include <string>

namespace kalvora {

enum class Geheimnisstand {
    Gefunden,    // wert holds the secret
    Fehlt,       // the store answers, but holds nothing for the account
    KeinDienst,  // no store answers (no secret service, no session bus, locked and refused)
};

struct Geheimnis {
    Geheimnisstand stand = Geheimnisstand::KeinDienst;
    std::string wert;
};

class Geheimnisablage {
public:
    virtual ~Geheimnisablage() = default;
    // The secret kept under the account's name.
    virtual Geheimnis Lesen(const std::string& konto) = 0;
    // false when no store took it (KeinDienst); the caller then keeps it for the session.
    virtual bool Schreiben(const std::string& konto, const std::string& wert) = 0;
    // Removes it; nothing happens when there is none or no store answers.
    virtual void Loeschen(const std::string& konto) = 0;
};

}  // namespace kalvora
