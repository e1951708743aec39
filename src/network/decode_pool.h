#pragma once

class QThreadPool;

// The threads that decode answers. They run below the interface's priority, so that a large
// answer being decoded never keeps the interface thread waiting for a core.
namespace DecodePool {

QThreadPool* instance();

// Called first by every decoding job: lowers the calling pool thread's priority once.
void enter();

} // namespace DecodePool
