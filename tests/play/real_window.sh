# A real window on a display of its own, where a real pointer presses a button.
xvfb-run -a -s '-screen 0 1280x1024x24' timeout 60 "$(dirname "$GAME")/tests" \
    --gtest_also_run_disabled_tests --gtest_filter='*ARealClickPressesAButton' | tee "$DATA/output"
grep -q 'PASSED  \] 1 test' "$DATA/output"

# The game itself opens, and a signal ends it in good order.
xvfb-run -a -s '-screen 0 1280x1024x24' timeout --preserve-status -k 20 4 "$GAME" --data "$DATA/game"
