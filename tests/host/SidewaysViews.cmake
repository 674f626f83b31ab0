# The arrow keys and the wheel move the diary, the how-to and the
# rearranging board (sideways.script).
#   -DVELUNE=<exe> -DMAKE_SAVE=<make-notebook-save> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
include("${CMAKE_CURRENT_LIST_DIR}/../ui/NotebookSave.cmake")
start_on_notebook_save()
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script()
include("${CMAKE_CURRENT_LIST_DIR}/../ui/UiListing.cmake")

expect(diary-right.json text_page_current text 2)
expect(diary-left.json text_page_current text 1)
expect(howto-wheel.json text_page_current text 2)
expect(howto-right.json text_page_current text 3)
expect(howto-left.json text_page_current text 2)
expect(board.json entry00 kind panel)
expect(board.json !entry03)
expect(board-right.json entry03 kind panel)
expect(board-right.json !entry00)
expect(board-wheel.json entry00 kind panel)
