# The icon set of the screens, painted by tools/icon-painter: each PNG is the resource
# "qrc:///icons/<name>" (or "qrc:///visuals/<name>" for the pictures of results), the
# plain name presenters pass.
set(GUI_ICONS
  arrow_right_list block_menu colon_input_bar dash_en_input_bar dot_input_bar edit_list error_status history_menu
  info_menu leveling_menu logout_menu maintenance_menu menu_header_dark network_list ok_status printer_list
  settings_menu slash_input_bar usb_list usermanagement_menu warning_status
  information_support_action_center_1 message_critical_header_dark_message message_information_header
  message_information_header_dark_message message_warning_header_dark_message reset_red_action_center_22
  results_header_bright_an save_header value_warning_header_dark_message weights_generic_action_center_1
  block_action_center_1 retry_action_center_1 message_confirmation_header_dark_message settings_quality_header_dark
  management_header_dark settings_modifier_header_dark reset_header_dark leveling_adjustment_header_dark
  language_time_header_dark plus_action_center_1)
# The differential weighing pages: the initial-weights note and the completed series.
list(APPEND GUI_ICONS message_information_header_dark accept_header_dn)
# The login pages (their key and user-group titles are the history details').
list(APPEND GUI_ICONS more_header_dark user_settings_header_dark)
# The settings of a user: the password row while off, the delete key.
list(APPEND GUI_ICONS key_OFF_header delete_action_center_1)
# The activity selection area's tiles, the notification and status rows' icons.
list(APPEND GUI_ICONS
  back_weighing_header back_weighing_header_on back_weighing_header_tile balance_header_dark brevolt_header
  brevolt_red_header check_nok_header check_ok_header check_undefined_header check_weighing_header
  check_weighing_header_on check_weighing_header_tile counting_header counting_header_on counting_header_tile
  density_header density_header_on density_header_tile differential_weighing_header differential_weighing_header_on
  differential_weighing_header_tile drill_down_header dynamic_weighing_header dynamic_weighing_header_on
  dynamic_weighing_header_tile factor_weighing_header factor_weighing_header_on factor_weighing_header_tile
  formulation_header formulation_header_on formulation_header_tile message_critical_header message_warning_header
  notifications_header_dark pause_modifier_header percent_weighing_header percent_weighing_header_on
  percent_weighing_header_tile pipette_check_header pipette_check_header_on pipette_check_header_tile
  pive_connection_broken_header pive_connection_header remote_client_connection_broken_red_header
  remote_client_connection_green_header settings_modifier_header statistics_header statistics_header_on
  statistics_header_tile totaling_header totaling_header_on totaling_header_tile value_calculated_header
  value_net_brazil_header value_net_header value_total_header value_unstable_header value_warning_header vosh_header
  weighing_header weighing_header_on weighing_header_tile weight_adjustment_external_OFF_header
  weight_adjustment_external_OFF_header_on weight_adjustment_external_OFF_header_tile
  weight_adjustment_external_header weight_adjustment_external_header_on weight_adjustment_external_header_tile
  weight_adjustment_internal_OFF_header weight_adjustment_internal_OFF_header_on
  weight_adjustment_internal_OFF_header_tile weight_adjustment_internal_header weight_adjustment_internal_header_on
  weight_adjustment_internal_header_tile weight_test_external_EC_header weight_test_external_EC_header_on
  weight_test_external_EC_header_tile weight_test_external_RP_header weight_test_external_RP_header_on
  weight_test_external_RP_header_tile weight_test_external_SE_header weight_test_external_SE_header_on
  weight_test_external_SE_header_tile)
# The balance information's tabs.
list(APPEND GUI_ICONS information_balance_tab information_support_tab)
# The test weight of the routine-test and adjustment screens; cancel and warning marks
# of the work action bar.
list(APPEND GUI_ICONS weight_generic_header weight_combined_header cancel_workaction warning_modifier_workaction)
# The test-weight catalogue's title bar and list buttons.
list(APPEND GUI_ICONS weight_generic_header_dark weight_combined_header_dark weights_generic_header_dark plus_header_dark
  delete_header_dark delete_action_center_21 plus_action_center_22)
# The work action bar's keys and the title's result and identification buttons.
list(APPEND GUI_ICONS
  start_workaction start_workaction_green stop_workaction pause_workaction plus_workaction plus_workaction_green
  printer_workaction printer_workaction_green printer_action_bottom_green continue_workaction_green
  forward_action_bottom_green accept_workaction accept_action_bottom_green busy_indicator_32_01_workaction_green
  delete_workaction result_delete_workaction menu_home weight_generic_workaction weight_combined_workaction
  weight_adjustment_internal_workaction weight_adjustment_external_workaction tare_preset_workaction
  tare_preset_brazil_workaction fill_up_workaction exit_service_workaction disconnect_pive_workaction results_header
  generic_ID_header)
# The settings screens' list and title icons.
list(APPEND GUI_ICONS
  profile_tag_black_header profile_tag_blue_header profile_tag_green_header profile_tag_red_header
  profile_tag_white_header profile_tag_yellow_header automation_header settings_header methods_header quality_header
  weighing_applications_header target_value_header user_group_header usb_storage_header usb_storage_header_dark
  remote_storage_header second_display_header_dark barcode_reader_header_dark brightness_sound_header_dark
  footswitch_header_dark)
# The series review.
list(APPEND GUI_ICONS
  list_numbered_samples_tab list_numbered_samples_header_dark statistics_tab generic_ID_tab results_header_dark
  results_header_bright printer_header_dark printer_action_center_1 printer_action_center_21
  list_numbered_delete_action_center_21 up_header down_header left_action_center_32_s
  right_action_center_33_s input_prompt_header
  check_ok_negative_header_bright_ok check_undefined_negative_header_bright_dn check_nok_negative_header_bright_no
  message_confirmation_header_bright message_critical_header_bright message_excluded_header_bright)
# The identification prompt, overview and editors.
list(APPEND GUI_ICONS generic_ID_header_dark content_bar_item_generic_contextual_control)
# The result pages of formulation, totaling and back weighing.
list(APPEND GUI_ICONS result_summary_tab result_not_measured_header_dark)
# The adjustment result pages.
list(APPEND GUI_ICONS
  weight_adjustment_internal_header_dark weight_adjustment_external_header_dark message_critical_header_dark
  retry_action_center_22 message_warning_header_bright message_cancelled_header_bright)
# The general settings top level: title, tabs, Balance rows, interface, device and
# service rows and the add key.
list(APPEND GUI_ICONS
  settings_header_dark settings_balance_tab settings_interfaces_tab settings_devices_tab
  settings_services_non_Vosh_tab settings_quality_header settings_publishing_header language_time_header
  brightness_sound_header settings_general_header ethernet_header ethernet_OFF_header bluetooth_header
  bluetooth_OFF_header printer_header barcode_reader_header second_display_header footswitch_header
  footswitch_OFF_header remote_command_header remote_command_OFF_header remote_client_connection_header
  remote_client_connection_OFF_header remote_client_header remote_client_OFF_header remote_storage_OFF_header)
# The Ethernet pages and the interface names.
list(APPEND GUI_ICONS ethernet_header_dark bluetooth_header_dark)
# The history screens: the histories' entries and titles, the filter pages, the result
# marks and the activity-log rows.
list(APPEND GUI_ICONS
  history_generic_header_dark history_adjustment_header history_adjustment_header_dark history_test_header
  history_test_header_dark history_service_header history_service_header_dark history_activity_header
  history_activity_header_dark history_sw_update_header history_sw_update_header_dark history_error_header
  history_error_header_dark filter_OFF_action_center_21 filter_action_center_21 filter_header_dark date_header_dark
  user_header_dark reset_action_center_1 reset_action_center_21 back_action_center_22 message_confirmation_header
  message_cancelled_header upgrade_header downgrade_header plus_header delete_header reset_header key_header
  user_group_OFF_header block_header unblock_header leveling_adjustment_header)
# The history detail pages' titles.
list(APPEND GUI_ICONS
  key_header_dark user_group_header_dark user_group_OFF_header_dark block_header_dark unblock_header_dark
  service_header_dark)
# The time zone page's way back from the cities to the regions.
list(APPEND GUI_ICONS back_action_center_1)
# The general balance settings: their header and the communication switch.
list(APPEND GUI_ICONS settings_general_header_dark connection_header connection_broken_header)
set(GUI_ICON_FILES)
# The settings top levels: the applications' title icons, the identification rows.
list(APPEND GUI_ICONS
  weighing_header_dark check_weighing_header_dark formulation_header_dark back_weighing_header_dark
  totaling_header_dark differential_weighing_header_dark density_header_dark methods_header_dark settings_weighing_general_header_dark
  sample_header series_header number_1_header number_2_header number_3_header number_1_OFF_header
  number_2_OFF_header number_3_OFF_header)
# The piece counting settings top level.
list(APPEND GUI_ICONS counting_header_dark)
# The title's left button of formulation during the fill-up.
list(APPEND GUI_ICONS fill_up_header)
# The identification format pages.
list(APPEND GUI_ICONS generic_ID_header_dark number_1_header_dark number_2_header_dark number_3_header_dark)
# The recall settings page.
list(APPEND GUI_ICONS automation_header_dark)
# The dynamic weighing settings' title.
list(APPEND GUI_ICONS dynamic_weighing_header_dark)
# The automatic zero unit page.
list(APPEND GUI_ICONS settings_weighing_profile_header_dark)
# The preset tare page of the work screen's key.
list(APPEND GUI_ICONS tare_preset_header_dark tare_preset_brazil_header_dark)
# The routine-test settings' title icons and test-weight key.
list(APPEND GUI_ICONS weight_test_external_SE_header_dark weight_test_external_RP_header_dark
  weight_test_external_EC_header_dark weights_generic_action_center_22)
# The target and tolerance editor's tabs and their out-of-range marker.
list(APPEND GUI_ICONS target_value_tab target_value_OFF_tab tolerance_value_minus_plus_tab
  tolerance_value_minus_plus_OFF_tab tolerance_value_plus_tab tolerance_value_plus_OFF_tab tolerance_value_minus_tab
  tolerance_value_minus_OFF_tab warning_modifier_tab)
# The adjustment settings (their Management tab, test-weight key and tab marker are the
# routine-test settings' and the target editor's).
list(APPEND GUI_ICONS start_events_tab start_events_OFF_tab time_tab time_OFF_tab time_header_dark
  printer_action_bottom)
# The adjustment entries: the finish options' rows and the control and warning limit tabs.
list(APPEND GUI_ICONS retry_header accept_header limit_critical_tab limit_warning_tab limit_warning_OFF_tab)
# The busy page's turning image.
list(APPEND GUI_ICONS busy_indicator_large_01_header_bright)
# The add-device flow: the test print key and the USB prompt's plug.
list(APPEND GUI_ICONS printer_test_action_center_1 connection_large_header_bright)
# The device detail pages: the test print and delete keys.
list(APPEND GUI_ICONS printer_test_action_center_21 delete_action_center_1 delete_action_center_22)
# The weighing profile list: the mark of a profile whose tag is off.
list(APPEND GUI_ICONS profile_tag_outline_dot_header)
# The host-service pages' titles and the Bluetooth device list's search key.
list(APPEND GUI_ICONS remote_command_header_dark remote_client_connection_header_dark remote_client_header_dark
  vosh_header_dark connection_header_dark update_action_center_21)
# The file-share page's title and export test key, the password input's view button.
list(APPEND GUI_ICONS remote_storage_header_dark remote_storage_test_action_center_1 view_input_control
  view_OFF_input_control)
# The routine-test schedule's tabs.
list(APPEND GUI_ICONS date_tab notifications_tab)
# The weighing options and the weighing profile pages.
list(APPEND GUI_ICONS settings_weighing_general_header weights_generic_header settings_weighing_profile_tab
  settings_weighing_profile_OFF_tab profile_tag_black_tab profile_tag_blue_tab profile_tag_green_tab
  profile_tag_red_tab profile_tag_white_tab profile_tag_yellow_tab profile_tag_outline_tab date_tab)
# The maintenance menu and its pages.
list(APPEND GUI_ICONS maintenance_header_dark import_export_header software_update_header service_header
  service_OFF_header backup_header backup_header_dark restore_header restore_header_dark approved_mode_header
  approved_mode_OFF_header approved_mode_header_dark file_header)
# The mode screens: the service tool's user-mode title and the service procedures.
list(APPEND GUI_ICONS user_header weight_test_internal_header weight_test_external_LI_header)
# The touch self-test's title.
list(APPEND GUI_ICONS display_test_touch_header_dark)
# The service self-tests' titles.
list(APPEND GUI_ICONS brightness_medium_header_dark sound_medium_header_dark display_test_color_header_dark)
# The sound test's volume steps.
list(APPEND GUI_ICONS sound_low_header sound_medium_header sound_high_header)
# The software update wizard.
list(APPEND GUI_ICONS software_update_header_dark upgrade_modifier_header_bright downgrade_modifier_header_bright)
# The publishing settings.
list(APPEND GUI_ICONS printout_header printout_OFF_header printout_header_dark save_OFF_header save_header_dark
  transfer_header transfer_OFF_header transfer_header_dark settings_publishing_header_dark)
# The import and export pages.
list(APPEND GUI_ICONS import_export_header_dark import_header import_header_dark export_header export_header_dark)
# The differential weighing result screens.
list(APPEND GUI_ICONS start_header continue_header weight_capture_header search_header search_header_dark
  results_reset_action_center_22 results_reset_header_dark)
foreach(icon IN LISTS GUI_ICONS)
  set(file ${CMAKE_CURRENT_SOURCE_DIR}/resource/icons/${icon}.png)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${icon})
  list(APPEND GUI_ICON_FILES ${file})
endforeach()
qt_add_resources(gui gui_icons PREFIX "/icons" FILES ${GUI_ICON_FILES})
# The vertical tab bar names its icons with the file ending: "qrc:///icons/<tab>_hi.png".
set(GUI_TAB_ICON_FILES)
foreach(tab IN ITEMS methods_tab generic_ID_tab settings_weighing_general_tab automation_tab printer_tab management_tab)
  foreach(form IN ITEMS _hi _ae _in)
    set(file ${CMAKE_CURRENT_SOURCE_DIR}/resource/icons/${tab}${form}.png)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${tab}${form}.png)
    list(APPEND GUI_TAB_ICON_FILES ${file})
  endforeach()
endforeach()
qt_add_resources(gui gui_tab_icons PREFIX "/icons" FILES ${GUI_TAB_ICON_FILES})
set(GUI_VISUALS sample_visual content_bar_tag_ok content_bar_tag_no content_bar_tag_ex content_bar_tag_undefined)
set(GUI_VISUAL_FILES)
foreach(visual IN LISTS GUI_VISUALS)
  set(file ${CMAKE_CURRENT_SOURCE_DIR}/resource/icons/${visual}.png)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${visual})
  list(APPEND GUI_VISUAL_FILES ${file})
endforeach()
qt_add_resources(gui gui_visuals PREFIX "/visuals" FILES ${GUI_VISUAL_FILES})
# The panel parts of the check-weighing header: "qrc:///skins/<name>".
set(GUI_SKINS content_panel_item_top_ok content_panel_item_divider_top_ok content_panel_item_center_height_2_ok
  content_panel_item_top_no content_panel_item_divider_top_no content_panel_item_center_height_2_no
  content_panel_item_top_dn content_panel_item_divider_top_dn content_panel_item_center_height_2_dn)
set(GUI_SKIN_FILES)
foreach(skin IN LISTS GUI_SKINS)
  set(file ${CMAKE_CURRENT_SOURCE_DIR}/resource/icons/${skin}.png)
  set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${skin})
  list(APPEND GUI_SKIN_FILES ${file})
endforeach()
qt_add_resources(gui gui_skins PREFIX "/skins" FILES ${GUI_SKIN_FILES})
