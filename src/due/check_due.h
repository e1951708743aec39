#pragma once

// `kalvena --check-due`: the reminders without a window. Fetches the two lists with the stored
// session (or reads the local store when the back end cannot be reached), gives the reminders
// whose moment has come, writes the kept calendar file, says on standard output what it did, and
// ends. Runs under a QCoreApplication: a systemd timer may start it with no display at all.
namespace CheckDue {

bool requested(int argc, char* argv[]);
// The process's exit code: 0 when the check ran (whether or not anything was due).
int run();

} // namespace CheckDue
