#pragma once

class QThreadPool;

// The threads that decode answers. They run below the interface's priority, so that a large
// answer being decoded never keeps the interface thread waiting for a core.
namespace DecodePool {

QThreadPool* instance();

// One thread, same priority as instance(): object and write answers are decoded here one after
// another, so their callers learn the outcomes in the order the answers arrived.
QThreadPool* inOrder();

// Called first by every decoding job: lowers the calling pool thread's priority once.
void enter();

} // namespace DecodePool
