-- The resident size of this process in kB (VmRSS of /proc/self/status).
--   local resident = dofile(".../bench/common/resident.lua"); local kb = resident()
return function()
  local f = assert(io.open("/proc/self/status"))
  local kb = tonumber(f:read("a"):match("VmRSS:%s*(%d+)"))
  f:close()
  return assert(kb, "no VmRSS in /proc/self/status")
end
