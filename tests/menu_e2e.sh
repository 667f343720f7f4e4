#!/usr/bin/env bash
# The Access menu in a real terminal: the bar moves with the arrow keys and with 2 and 8 and
# wraps round, Main menu without a file asks for one first, and Exit to DOS with N ends the
# program with its farewell and a usable terminal.
source "$(dirname "$0")/lib.sh"

# wait_bar ITEM: polls until ITEM (with its blanks) is the one shown on the highlight's light
# grey background.
wait_bar() {
  local item=$1 deadline=$((SECONDS + 5))
  while ! e2e_screen_colours | grep -qF -- "47m$item"$'\e'; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the bar did not come to '$item'"
    sleep 0.05
  done
  local bars
  bars=$(e2e_screen_colours | grep -o $'47m [A-Z][^\e]*' | grep -cvF -e "ACCESS MENU" -e "STATUS")
  [ "$bars" = 1 ] || e2e_fail "$bars items highlighted, expected one"
}

e2e_start "$1"
e2e_wait "Do you want color? (Y/N):" 10
e2e_type y
e2e_wait "ACCESS MENU" 5
[[ "$(e2e_row 2)" == "║  "??-??-????"  ║"*"ZORNIX"*"║  "??:??:??"  ║" ]] ||
  e2e_fail "row 2 is not the heading with date, title and time"
[[ "$(e2e_row 5)" == "║│           ACCESS MENU          │"* ]] || e2e_fail "the Access box is not at row 4, column 2"
wait_bar " Select a video file "

steps=(
  "Down| Main menu "
  "2| Instant scan of video files "
  "8| Main menu "
  "Up| Select a video file "
  "Up| Instructions & product info. "
  "Up| Exit to DOS "
  "Down| Instructions & product info. "
  "2| Select a video file "
  "2| Main menu "
)
for step in "${steps[@]}"; do
  key=${step%%|*}
  case $key in
    [0-9]) e2e_type "$key" ;;
    *) e2e_keys "$key" ;;
  esac
  wait_bar "${step#*|}"
done

e2e_keys Enter
e2e_wait "You must first" 5
[[ "$(e2e_row 6)" == *"║ You must first   ║║" ]] || e2e_fail "the message box is not at the right edge"
e2e_screen | grep -qF "select a file." || e2e_fail "no second message line"
e2e_screen | grep -qF "Press any key:" || e2e_fail "no key prompt"
e2e_type x
e2e_wait_gone "You must first" 5
e2e_screen | grep -qF "STATUS" || e2e_fail "the menu screen was cleared"
wait_bar " Select a video file "  # the menu starts again on its first bar

e2e_keys Escape
wait_bar " Exit to DOS "
e2e_keys Enter
e2e_wait "data file? (Y/N):" 5
e2e_type n
e2e_expect_status 0
e2e_wait "Happy viewing from Quillmark ..." 5
e2e_screen | grep -qF "Thank you for using ZORNIX." || e2e_fail "no second farewell line"
e2e_expect_usable_terminal
