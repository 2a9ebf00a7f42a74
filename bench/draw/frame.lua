-- One frame of the animation the display benchmarks time (bench/draw/animate.lua,
-- bench/gui/display_widget.lua): the display cleared, a moving filled rectangle
-- and the ball brush with alpha, frame f of the run.
return function(ball, f)
  Clear(0x102030)
  FillRect((f * 3) % 560, 200, 80, 60, 0xC04030)
  DrawBrush(ball, (f * 5) % 592, (f * 2) % 432)
end
