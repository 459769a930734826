#pragma once

// The re-arm request of the athan choices: every pending notification goes (athan and
// reminders alike), and "save_alarm_state" = 1 makes the next seven-day save compute and
// arm the coming days again. The caller then asks for that save to run soon (the home
// refresh service's requestRefresh()), so the athan is never left unarmed for long.
namespace AthanRearm {

void removeAllPendingNotifications();
void request();
// Reads the home refresh counter, adds one, writes it back.
void raiseRefreshCounter();

} // namespace AthanRearm
