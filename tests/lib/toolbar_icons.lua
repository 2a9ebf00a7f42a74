-- Small 24 x 24 pictures for toolbar buttons, drawn with the host's drawing
-- commands into brushes with alpha. Load with dofile; icons(first) makes the
-- brushes first, first + 1, ... and answers a table name -> brush number.
-- "save" has a solid square of 0x2C5FA8 in its middle, for pixel checks.
local function page(fold)
  FillRect(4, 2, 13, 20, 0xFFFFFF)
  DrawRect(4, 2, 13, 20, 0x555555)
  if fold then
    FillRect(13, 3, 3, 3, 0xD5DCE6)
    Line(13, 5, 16, 5, 0x555555)
  end
end

local painters = {
  new = function()
    page(true)
    Line(7, 10, 14, 10, 0x9AA7B8); Line(7, 13, 14, 13, 0x9AA7B8); Line(7, 16, 12, 16, 0x9AA7B8)
  end,
  open = function()
    FillRect(2, 5, 9, 4, 0xD9A531)
    FillRect(2, 8, 20, 13, 0xF2C14E)
    DrawRect(2, 8, 20, 13, 0xA67A17)
  end,
  save = function()
    FillRect(3, 3, 18, 18, 0x2C5FA8)
    FillRect(7, 3, 10, 6, 0xE8EEF6)
    FillRect(6, 13, 12, 8, 0xFFFFFF)
    DrawRect(3, 3, 18, 18, 0x1D3F70)
  end,
  bold = function()
    SetFont("Bitstream Vera Sans", 20)
    DrawText(6, 1, "B", 0x202020); DrawText(7, 1, "B", 0x202020)
  end,
  italic = function()
    Line(9, 19, 15, 4, 0x202020, 2); Line(6, 19, 12, 19, 0x202020, 2); Line(12, 4, 18, 4, 0x202020, 2)
  end,
  left = function()
    for i, w in ipairs{16, 10, 16, 12} do FillRect(4, 2 + i * 4, w, 2, 0x404040) end
  end,
  centre = function()
    for i, w in ipairs{16, 10, 16, 12} do FillRect(12 - w // 2, 2 + i * 4, w, 2, 0x404040) end
  end,
  right = function()
    for i, w in ipairs{16, 10, 16, 12} do FillRect(20 - w, 2 + i * 4, w, 2, 0x404040) end
  end,
}
local order = {"new", "open", "save", "bold", "italic", "left", "centre", "right"}

return function(first)
  local brushes = {}
  for i, name in ipairs(order) do
    local id = first + i - 1
    CreateBrush(id, 24, 24, 0x00000000)
    SelectBrush(id)
    painters[name]()
    brushes[name] = id
  end
  return brushes
end
