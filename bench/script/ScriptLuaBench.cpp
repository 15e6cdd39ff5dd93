// The script interpreter against Lua 5.4 on the same small programs, side by side: a tight loop, calls,
// text building, arrays, and a mix shaped like the game's AI and scenario scripts (Double arithmetic
// in loops, Select Case on numbers and texts, calls with arguments, an array of Doubles, text built
// piece by piece). Each row runs the program's Work function once per iteration and checks its value.
// Goal: every Vbs row at most 1.5 times its Lua row. Compare them pinned to one core, e.g.
//   taskset -c 5 bench_script_lua --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/script/ClsScriptControl.h"
#include "platform/script/Operations.h"

using namespace ostra::script;

namespace {

struct Programme {
    const char* vbs;
    const char* lua;
    double attendu;  // Work's value
};

const Programme kBoucle{R"(Function Work()
  Dim i, s
  s = 0
  For i = 1 To 30000000
    s = s + i Mod 7
  Next
  Work = s
End Function
)",
                        R"(function work()
  local s = 0
  for i = 1, 30000000 do s = s + i % 7 end
  return s
end
)",
                        89999997};

const Programme kAppels{R"(Function Add(a, b)
  Add = a + b
End Function
Function Work()
  Dim i, s
  s = 0
  For i = 1 To 5000000
    s = Add(s, 1)
  Next
  Work = s
End Function
)",
                        R"(local function add(a, b) return a + b end
function work()
  local s = 0
  for i = 1, 5000000 do s = add(s, 1) end
  return s
end
)",
                        5000000};

const Programme kTextes{R"(Function Work()
  Dim i, s
  s = ""
  For i = 1 To 20000
    s = s & "ab" & (i Mod 10)
  Next
  Work = Len(s) + InStr(s, "ab9") + Len(Replace(s, "ab", "x"))
End Function
)",
                        R"(function work()
  local s = ""
  for i = 1, 20000 do s = s .. "ab" .. (i % 10) end
  local r = s:gsub("ab", "x")
  return #s + s:find("ab9", 1, true) + #r
end
)",
                        60000 + 25 + 40000};

const Programme kTableaux{R"(Function Work()
  Dim a(9999), i, k, s
  For k = 1 To 1000
    For i = 0 To 9999
      a(i) = i * k
    Next
  Next
  s = 0
  For i = 0 To 9999
    s = s + a(i)
  Next
  Work = s
End Function
)",
                          R"(function work()
  local a = {}
  for k = 1, 1000 do
    for i = 0, 9999 do a[i] = i * k end
  end
  local s = 0
  for i = 0, 9999 do s = s + a[i] end
  return s
end
)",
                          49995000000.0};

const Programme kMelange{R"(Function Mix(x, y, w)
  Mix = x * w + y * (1 - w)
End Function

Function Role(i)
  Select Case i Mod 5
    Case 0: Role = "guard"
    Case 1, 2: Role = "worker"
    Case 3: Role = "scout"
    Case Else: Role = "idle"
  End Select
End Function

Function Work()
  Dim a(999), i, k, t, acc, n, kind, txt
  For i = 0 To 999
    a(i) = i * 0.5
  Next
  acc = 0
  n = 0
  txt = ""
  For k = 1 To 1000
    For i = 0 To 999
      t = a(i) * 1.5 + k / 4
      kind = Role(i)
      Select Case kind
        Case "guard": acc = acc + Mix(t, a(i), 0.25)
        Case "worker", "scout": acc = acc - t * 0.5
        Case Else: n = n + 1
      End Select
      a(i) = a(i) * 0.999 + 0.01
    Next
    txt = txt & kind & "-" & (k Mod 10) & ";"
  Next
  Work = Int(acc) + n + Len(txt)
End Function
)",
                         R"(local function mix(x, y, w) return x * w + y * (1 - w) end
local function role(i)
  local r = i % 5
  if r == 0 then return "guard"
  elseif r == 1 or r == 2 then return "worker"
  elseif r == 3 then return "scout"
  else return "idle" end
end
function work()
  local a = {}
  for i = 0, 999 do a[i] = i * 0.5 end
  local acc, n, txt, kind = 0, 0, "", nil
  for k = 1, 1000 do
    for i = 0, 999 do
      local t = a[i] * 1.5 + k / 4
      kind = role(i)
      if kind == "guard" then acc = acc + mix(t, a[i], 0.25)
      elseif kind == "worker" or kind == "scout" then acc = acc - t * 0.5
      else n = n + 1 end
      a[i] = a[i] * 0.999 + 0.01
    end
    txt = txt .. kind .. "-" .. (k % 10) .. ";"
  end
  return math.floor(acc) + n + #txt
end
)",
                         -67575399};

void Vbs(benchmark::State& state, const Programme& p) {
    ClsScriptControl h;
    h.DefinirBudget(1'000'000'000);  // the programs run far longer than a game's script may
    ResultatScript r = h.AddCode(p.vbs);
    if (!r) {
        state.SkipWithError(r.erreur.Texte().c_str());
        return;
    }
    for (auto _ : state) {
        r = h.Run("Work");
        if (!r || VersDouble(r.valeur) != p.attendu) {
            state.SkipWithError(r ? "wrong value" : r.erreur.Texte().c_str());
            return;
        }
    }
}

void Lua(benchmark::State& state, const Programme& p) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    if (luaL_dostring(L, p.lua) != LUA_OK) {
        state.SkipWithError(lua_tostring(L, -1));
        lua_close(L);
        return;
    }
    for (auto _ : state) {
        lua_getglobal(L, "work");
        if (lua_pcall(L, 0, 1, 0) != LUA_OK || lua_tonumber(L, -1) != p.attendu) {
            state.SkipWithError("the Lua program failed");
            break;
        }
        lua_pop(L, 1);
    }
    lua_close(L);
}

#define LIGNES(nom, prog)                                                        \
    BENCHMARK_CAPTURE(Vbs, nom, prog)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(Lua, nom, prog)->Unit(benchmark::kMillisecond)

LIGNES(loop, kBoucle);
LIGNES(calls, kAppels);
LIGNES(strings, kTextes);
LIGNES(arrays, kTableaux);
LIGNES(mixed, kMelange);

}  // namespace
