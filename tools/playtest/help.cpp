/*
 * Holds the description of the script language as one block of text, which the command line's help
 * prints after its options. It describes the commands but takes no part in reading them. Nothing
 * ties it to ParseScript, so a command or a default that changes there has to be changed here by
 * hand.
 */
#include <tools/playtest/script.h>

namespace playtest {

// The view points at a string literal, which lives as long as the program, so a caller may keep it
// without a copy.
std::string_view ScriptLanguageHelp() {
    // In a raw string the quotes, line breaks and leading spaces are shown just as they stand, and
    // nothing is escaped. The text ends at the first closing parenthesis directly followed by a
    // double quote, so the space between `contains)` and "TEXT" has to stay.
    return R"(A script has one command a line; # starts a comment; "quoted text" is one word.
Times are game seconds (60 frames to the second). Screen positions are pixels of
the picture, origin bottom left. OBJECT is an object's name, or a path of names
with '/' (Canvas/Menu/Play); the first match in the loaded scenes is used. In a
path, Name#N is the N-th (from 0) child of that name, as a pool's copies are.

  wait SECONDS                       run the game this long
  wait until CONDITION [timeout S]   run until it holds (default timeout 10 s)
  wait while CONDITION [timeout S]   run while it holds
      CONDITION: active OBJECT | inactive OBJECT | exists OBJECT | missing OBJECT
               | text OBJECT (== | != | contains) "TEXT"
               | number NAME (== | != | < | <= | > | >=) VALUE
      VALUE: a number, or @NAME for the value 'remember NAME' kept
  key down|up KEY                    KEY as action maps name it: W, Digit1, Space, Enter,
                                       Escape, Tab, LeftArrow, F1, ...
  key press KEY [for S]              down, hold (one frame by default), up
  type "TEXT"                        text input
  mouse move X Y
  mouse down|up|click [left|middle|right] [at X Y]
  mouse wheel DX DY
  pad connect [N] [family xbox|playstation|switch|generic]
  pad disconnect [N]
  pad down|up [N] BUTTON             BUTTON: South East West North Select Home Start
  pad press [N] BUTTON [for S]         LeftStickPress RightStickPress LeftShoulder
                                       RightShoulder DpadUp DpadDown DpadLeft DpadRight
  pad axis [N] AXIS VALUE            AXIS: LeftX LeftY RightX RightY LeftTrigger RightTrigger
  finger down|move|up N X Y
  tap X Y
  press OBJECT                       click (with --mobile: tap) the middle of its rectangle
  print active|text|position OBJECT
  print number NAME | print numbers  the game's main numbers
  expect CONDITION
  expect position OBJECT X Y [within D]   world position
  remember NAME                      keep a number's value now, for conditions on @NAME
  play keyboard|gamepad for S        let the autoplay bot's fight rules play through the
  play keyboard|gamepad until CONDITION [timeout S]
                                       device, in a run only (default timeout 10 s)
  picture FILE.png                   draw the current frame and save it
  locale CODE                        show the game in this language (en, zh-Hans, ja, ko)
  quit                               end the game (the script ends too)
  relaunch                           end the game and start it again on the same data
                                       folder; a game that quits by itself goes on here
)";
}

} // namespace playtest
