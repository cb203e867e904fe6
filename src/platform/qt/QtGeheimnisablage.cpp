#include "platform/qt/QtGeheimnisablage.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <optional>

namespace kalvora {
namespace {

const QString kDienst = QStringLiteral("Kalvora");

// Starts the job and waits for it. The job deletes itself when it finishes, also after the
// wait gave up; the connection ends with the loop, so a late answer touches nothing here.
// nullopt: no answer in time.
std::optional<QKeychain::Error> Warten(QKeychain::Job* job, int zeitgrenzeMs,
                                       QString* text = nullptr) {
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop schleife;
    std::optional<QKeychain::Error> ergebnis;
    QObject::connect(job, &QKeychain::Job::finished, &schleife, [&](QKeychain::Job* j) {
        ergebnis = j->error();
        if (text && j->error() == QKeychain::NoError)
            if (auto* lesen = qobject_cast<QKeychain::ReadPasswordJob*>(j))
                *text = lesen->textData();
        schleife.quit();
    });
    QTimer::singleShot(zeitgrenzeMs, &schleife, &QEventLoop::quit);
    job->start();
    if (!ergebnis) schleife.exec();
    return ergebnis;
}

}  // namespace

QtGeheimnisablage::QtGeheimnisablage(int zeitgrenzeMs) : zeitgrenzeMs_(zeitgrenzeMs) {}

Geheimnis QtGeheimnisablage::Lesen(const std::string& konto) {
    auto* job = new QKeychain::ReadPasswordJob(kDienst);
    job->setKey(QString::fromStdString(konto));
    QString text;
    const auto fehler = Warten(job, zeitgrenzeMs_, &text);
    Geheimnis g;
    if (!fehler) return g;
    if (*fehler == QKeychain::NoError) {
        g.stand = Geheimnisstand::Gefunden;
        g.wert = text.toStdString();
    } else if (*fehler == QKeychain::EntryNotFound) {
        g.stand = Geheimnisstand::Fehlt;
    }
    return g;
}

bool QtGeheimnisablage::Schreiben(const std::string& konto, const std::string& wert) {
    auto* job = new QKeychain::WritePasswordJob(kDienst);
    job->setKey(QString::fromStdString(konto));
    job->setTextData(QString::fromStdString(wert));
    const auto fehler = Warten(job, zeitgrenzeMs_);
    return fehler && *fehler == QKeychain::NoError;
}

void QtGeheimnisablage::Loeschen(const std::string& konto) {
    auto* job = new QKeychain::DeletePasswordJob(kDienst);
    job->setKey(QString::fromStdString(konto));
    Warten(job, zeitgrenzeMs_);
}

}  // namespace kalvora
