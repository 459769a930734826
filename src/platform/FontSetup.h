#pragma once

// The process's font set-up (fontconfig's): every font folder and its cache, read the
// first time text needs a font, and waited for while another program writes one of those
// caches (under its lock), for many seconds on a busy machine.
namespace FontSetup {

// For a process that ends before anything in it has needed a font (a second start, a quit
// signal before the window): the platform's font database, which goes with the
// application object, ends the current set-up, and would load the whole of it first,
// waiting on the caches' locks. An empty set-up is made current instead, so that end takes
// a moment whatever the font caches do. Nothing may need a font afterwards.
void leaveUnloaded();

} // namespace FontSetup
