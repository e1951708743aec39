#pragma once

#include "support/fake_backend.h"

#include <QByteArray>

// The fake back end as the list screens of the benchmarks see it.
namespace ScreenBackend {

// Answers every list request with `rows`: the first page carries every row; later pages are
// empty (mobile API) or past the end (blog). Pictures come from the same server, at once.
// `lists` is how the list answers leave the server (Never: the request stays unanswered).
void serve(FakeBackend& backend, QByteArray rows, FakeBackend::Delivery lists = FakeBackend::Delivery::Whole);

} // namespace ScreenBackend
