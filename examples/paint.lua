-- A small paint program: display 1 shown inside a window by a <kestrune> widget.
-- Drag with the left mouse button to paint, pick a colour with the colour button,
-- "Clear" makes the picture white again and "Save" writes it to paint.png.
-- Run it with: build/bin/kestrune examples/paint.lua

Require("ferrolin")

-- The picture: a display of the script's, drawn with the host's drawing commands.
OpenDisplay(1, 320, 200)
Clear(0xFFFFFF)

-- The window: the display on top, the tools below. FixWidth false lets the
-- display grow with the window (the widget resizes it and says so).
tiko.CreateApp([[
<application>
  <window id="win" title="Paint" notify="CloseRequest">
    <vgroup>
      <kestrune id="canvas" display="1" fixwidth="false" fixheight="false"/>
      <hgroup>
        <popcolor id="colour" title="Brush colour" rgb="#000000" notify="RGB"/>
        <button id="clear">_Clear</button>
        <button id="save">_Save</button>
      </hgroup>
    </vgroup>
  </window>
</application>]])

local colour = 0x000000
local painting, lastX, lastY = false, 0, 0

-- The person's mouse in the display: a press starts a stroke, moves draw it.
local function button(e)
  if e.button ~= 1 then return end
  painting, lastX, lastY = e.pressed, e.x, e.y
  if painting then Plot(e.x, e.y, colour) end
end

local function move(e)
  if not painting then return end
  Line(lastX, lastY, e.x, e.y, colour, 3)
  lastX, lastY = e.x, e.y
end

-- The GUI's notifications, by the id of the object that sent them.
local handlers = {
  colour = function(e) colour = e.triggervalue end,
  clear = function() Clear(0xFFFFFF) end,
  save = function() SaveBrush(DisplayToBrush(1, nil), "paint.png") end,
  win = function() EndEventLoop() end,
}

InstallEventHandler{
  MouseButton = button,
  MouseMove = move,
  Ferrolin = function(e) handlers[e.id](e) end,
}

-- Scripts may end the loop from outside (the robot test does): PAINT_STEPS is a function to run first.
if PAINT_STEPS then PAINT_STEPS() else RunEventLoop() end
tiko.FreeApp()
