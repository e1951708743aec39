#pragma once

#include "app/ModalRequest.h"
#include "app/Navigator.h"

#include <QFileInfo>
#include <QList>
#include <QVariant>

#include <optional>

// Answers Navigator's modal requests from a script, in place of the dialogs, and records what
// was asked: the dialog's name and its properties. With no scripted answer left, it dismisses.
class ModalScript : public QObject {
public:
    struct Asked {
        QString dialog; // ConfirmDialog, IlSecimiSayfasi, ...
        QVariantMap properties;
    };

    explicit ModalScript(Navigator* navigator)
    {
        connect(navigator, &Navigator::modalRequested, this, [this](ModalRequest* r) {
            asked.append({ QFileInfo(r->source().path()).baseName(), r->properties() });
            const std::optional<QVariant> a = answers.isEmpty() ? std::nullopt : answers.takeFirst();
            if (a)
                r->answer(*a);
            else
                r->dismiss();
        });
    }

    QList<Asked> asked;
    QList<std::optional<QVariant>> answers;
};
