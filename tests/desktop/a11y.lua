-- Helpers of the accessibility tests: the bus's client (a11y_client.py, on the
-- Python a11y_session.sh found) runs a scenario beside the script, which
-- meanwhile waits for events; what the client saw comes back as a table.
local A = {}
local D = dofile("desktop.lua")

-- Starts the client's scenario in the background; it writes to `out`.
function A.start(scenario, out)
  os.remove(out)
  local python = assert(os.getenv("KS_A11Y_PYTHON"), "run inside a11y_session.sh")
  os.execute(string.format("%s a11y_client.py %s %s %s > %s.log 2>&1 &", python, scenario, D.hostPid(), out, out))
end

-- What the client saw: key -> value, and its log (where a failure says why).
-- The client may still be finishing when the script's loop ends (its last
-- action can end it): its answer is waited for, up to 20 seconds.
function A.seen(out)
  local seen = {}
  local f = io.open(out)
  for _ = 1, 200 do
    if f then break end
    os.execute("sleep 0.1")
    f = io.open(out)
  end
  if f then
    for line in f:lines() do
      local key, value = line:match("^([^\t]*)\t(.*)$")
      if key then seen[key] = value end
    end
    f:close()
  end
  local log = io.open(out .. ".log")
  local said = log and log:read("a") or ""
  if log then log:close() end
  return seen, said
end

-- Runs an example that installs its handler and runs its own loop: once its
-- window "main" shows, the client's scenario starts; `watch(msg)` sees every
-- message first and answers true to end the run there.
function A.runExample(example, scenario, out, watch)
  local install, run = InstallEventHandler, RunEventLoop
  InstallEventHandler = function(handlers)
    local ferrolin = handlers.Ferrolin
    handlers.Ferrolin = function(msg)
      if watch(msg) then
        EndEventLoop()
        return
      end
      return ferrolin(msg)
    end
    install(handlers)
  end
  RunEventLoop = function()
    D.window("main")
    A.start(scenario, out)
    run()
  end
  dofile(example)
  InstallEventHandler, RunEventLoop = install, run
end

return A
