/*
 * Completes a promise of an optional QVariant once, from answer, dismiss, the owner's destruction
 * or the destructor.
 */
#include "app/ModalRequest.h"

ModalRequest::ModalRequest(QUrl source, QVariantMap properties, QObject* owner, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_properties(std::move(properties))
    , m_owner(owner)
    , m_future(m_promise.future())
{
    m_promise.start();
    // Without an owner, only answer() or dismiss() complete the request.
    if (owner)
        connect(owner, &QObject::destroyed, this, &ModalRequest::dismiss);
}

ModalRequest::~ModalRequest()
{
    // A request destroyed before completing still gives its waiters no result instead of leaving
    // them unfinished.
    if (!m_done) {
        m_promise.addResult(std::nullopt);
        m_promise.finish();
    }
}

bool ModalRequest::isAskedFrom(QObject* dialog) const
{
    // Walks up from the owner through its parents. An owner nested inside `dialog` gives true; a
    // null owner or null dialog gives false.
    for (const QObject* o = m_owner; o && dialog; o = o->parent()) {
        if (o == dialog)
            return true;
    }
    return false;
}

void ModalRequest::answer(const QVariant& value) { complete(value); }

void ModalRequest::dismiss() { complete(std::nullopt); }

void ModalRequest::complete(std::optional<QVariant> result)
{
    // Only the first completion counts. The object deletes itself after emitting finished.
    if (m_done)
        return;
    m_done = true;
    m_promise.addResult(std::move(result));
    m_promise.finish();
    Q_EMIT finished();
    deleteLater();
}
