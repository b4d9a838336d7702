# The board's rules and the model game as a library of their own
# (blockfuze_rules): the plain board, the feeder, the move preview, the model
# game and the turn's rules, over plain data. It sees no scene, world, tween,
# particle or other runtime header; the build checks that before it compiles
# them (check_rules_includes.cmake), and fails naming the file and the include.
#
# The engine's files that need nothing of the runtime (the portable generator,
# the log and the owning callback) are a library of their own too,
# blockfuze_engine_plain, which the engine and the rules link.

set(PLAIN_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/src/engine/core/random.cpp ${CMAKE_SOURCE_DIR}/src/engine/core/log.cpp
                         ${CMAKE_SOURCE_DIR}/src/engine/core/callback.cpp)

set(RULES_SOURCES
  ${CMAKE_SOURCE_DIR}/src/game/board/board_feed.cpp
  ${CMAKE_SOURCE_DIR}/src/game/board/board_model.cpp
  ${CMAKE_SOURCE_DIR}/src/game/board/board_preview.cpp
  ${CMAKE_SOURCE_DIR}/src/game/board/model_game.cpp
  ${CMAKE_SOURCE_DIR}/src/game/board/model_game_boosters.cpp
  ${CMAKE_SOURCE_DIR}/src/game/turn/turn_rules.cpp)

# Every header a rules source may include, as the sources write it; the
# standard library is allowed besides.
set(RULES_HEADERS
  game/board/board_cell.h
  game/board/board_feed.h
  game/board/board_model.h
  game/board/board_preview.h
  game/board/container_template.h
  game/board/model_game.h
  game/board/slot_ids.h
  game/board/turn_log.h
  game/boosters/booster_keys.h
  game/framework/extensions/cyclic_shuffle.h
  game/state/coin_limit.h
  game/state/level_data.h
  game/turn/turn_rules.h
  game/turn/tutorial_rules.h
  # Plain engine headers: they include the standard library alone.
  engine/core/callback.h
  engine/core/log.h
  engine/core/random.h)

macro(blockfuze_add_rules)
  add_library(blockfuze_engine_plain STATIC ${PLAIN_ENGINE_SOURCES})
  target_include_directories(blockfuze_engine_plain PUBLIC ${CMAKE_SOURCE_DIR}/src)

  set(rules_checked ${CMAKE_BINARY_DIR}/rules_includes.checked)
  set(rules_allowed ${RULES_HEADERS})
  set(rules_depends)
  foreach(header IN LISTS rules_allowed)
    list(APPEND rules_depends ${CMAKE_SOURCE_DIR}/src/${header})
  endforeach()
  string(REPLACE ";" "|" rules_sources_arg "${RULES_SOURCES}")
  string(REPLACE ";" "|" rules_allowed_arg "${rules_allowed}")
  add_custom_command(OUTPUT ${rules_checked}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/src -DSOURCES=${rules_sources_arg}
            -DALLOWED=${rules_allowed_arg} -DSTAMP=${rules_checked}
            -P ${CMAKE_SOURCE_DIR}/cmake/check_rules_includes.cmake
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/cmake/check_rules_includes.cmake ${RULES_SOURCES} ${rules_depends}
    COMMENT "Checking that the board's rules include only plain headers"
    VERBATIM)
  add_custom_target(blockfuze_rules_includes DEPENDS ${rules_checked})

  add_library(blockfuze_rules STATIC ${RULES_SOURCES})
  add_dependencies(blockfuze_rules blockfuze_rules_includes)
  target_link_libraries(blockfuze_rules PUBLIC blockfuze_engine_plain)
endmacro()

# The game's sources without the rules'.
macro(blockfuze_game_sources out)
  file(GLOB_RECURSE ${out} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/game/*.cpp)
  list(REMOVE_ITEM ${out} ${RULES_SOURCES})
endmacro()
