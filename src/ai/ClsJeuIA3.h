#pragma once
// The holder of a character's AI script: each character gets its own at creation; the AI script host
// fills and runs it.
class ClsJeuIA3 {};
