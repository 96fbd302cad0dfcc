# The model profile: the C++ table of what differs by controller model,
# written by skinc.py from src/models.json, the file the skins are built from.
# ui/framework includes this file (it is configured before this folder) and
# calls dadovizud_model_profile on its library.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Generates ModelProfileTable.h into the build folder (included as
# "model_profile/ModelProfileTable.h" by `target`'s own ModelProfile.cpp
# only) and makes `target` depend on it.
function(dadovizud_model_profile target)
  set(skins_dir ${PROJECT_SOURCE_DIR}/skins)
  set(include_dir ${CMAKE_BINARY_DIR}/generated)
  set(out_dir ${include_dir}/model_profile)
  set(headers ${out_dir}/ModelProfileTable.h)
  add_custom_command(
    OUTPUT ${headers}
    COMMAND Python3::Interpreter ${skins_dir}/skinc.py --src ${skins_dir}/src --profile ${out_dir}
    DEPENDS ${skins_dir}/skinc.py ${skins_dir}/src/models.json
    COMMENT "Writing the model profile"
    VERBATIM)
  target_sources(${target} PRIVATE ${headers})
  target_include_directories(${target} PRIVATE ${include_dir})
endfunction()
