#pragma once
// The secret store on QtKeychain (the Secret Service of the desktop, KWallet, …). Each call
// waits for its answer in a local event loop, at most a few seconds: a desktop whose
// service never answers counts as one without a store. Nothing falls back to a plain file.
#include "platform/Geheimnisablage.h"

namespace kalvora {

class QtGeheimnisablage : public Geheimnisablage {
public:
    explicit QtGeheimnisablage(int zeitgrenzeMs = 5000);

    Geheimnis Lesen(const std::string& konto) override;
    bool Schreiben(const std::string& konto, const std::string& wert) override;
    void Loeschen(const std::string& konto) override;

private:
    int zeitgrenzeMs_;
};

}  // namespace kalvora
