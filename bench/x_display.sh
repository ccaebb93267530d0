# Sourced by the first-paint benchmarks: builds the first-paint timer into $work and starts a
# 1280 × 720 Xvfb display of its own ($xvfb, killed by the caller's trap), with SDL on it.
g++ -O2 -std=c++20 bench/tools/first_paint.cpp -lX11 -lXdamage -o "$work/first_paint"
display=:$((90 + RANDOM % 500))
Xvfb "$display" -screen 0 1280x720x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
sleep 1
