# The puzzle file layer: Windows-1252 text files, the record layout and its rules, topic paths.
target_sources(kiepura_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DataFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/TextFile.h
  ${CMAKE_CURRENT_LIST_DIR}/TextFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileSave.h
  ${CMAKE_CURRENT_LIST_DIR}/FileSave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Records.h
  ${CMAKE_CURRENT_LIST_DIR}/Records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordRules.h
  ${CMAKE_CURRENT_LIST_DIR}/RecordRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BonusRules.h
  ${CMAKE_CURRENT_LIST_DIR}/BonusRules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayableRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/PlayableRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleEditor.h
  ${CMAKE_CURRENT_LIST_DIR}/PuzzleEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TopicPath.h
  ${CMAKE_CURRENT_LIST_DIR}/TopicPath.cpp)
