-- The document compare.sh shows in both PDF viewers (bench/common/pdf_document.lua).
--   kestrune make_pdf.lua FILE [PAGES]
Require("sorvane")
local file, pages = assert(arg[1], "usage: make_pdf.lua FILE [PAGES]"), tonumber(arg[2]) or 100
local here = debug.getinfo(1, "S").source:match("^@(.*/)") or "./"
dofile(here .. "../common/pdf_document.lua")(file, pages)
